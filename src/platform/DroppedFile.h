#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The one file a drop brings, as a native path: only when the drop holds exactly one item and
// that is a local file (a file: address) which is not a folder. Several items, a folder or any
// other address give nothing.
std::optional<QString> singleDroppedFile(const QList<QUrl> &urls);
