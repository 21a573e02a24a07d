#pragma once

#include <QIcon>

#include <functional>

// An icon that is made only when it is first drawn or asked about, for a control that is
// created at start but seldom shown. `make` runs at most once, on first use.
QIcon deferredIcon(std::function<QIcon()> make);
