#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// A button picture with the colour of its bottom-left pixel drawn transparent.
QPixmap glyphWithTransparentCorner(const QImage &picture);

// The program's icon in all its sizes.
QIcon programIcon();
