#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, compiled in as tools/pictures prepares them: in the form the painter
// draws (premultiplied ARGB32), a button picture with the colour of its bottom-left pixel
// already left out. Nothing is decoded or masked when they are shown.
//
// `name` is the picture's file name without its suffix, such as "handoff"; a null pixmap if the
// program has no such picture.
QPixmap preparedPicture(const QString &name);

// The program's icon in all its sizes.
QIcon programIcon();

// The About window's icon.
QIcon aboutIcon();
