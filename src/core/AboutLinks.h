#pragma once

#include <QString>
#include <QUrl>

// The About window's two links, made from the maker's details in the build configuration.

// "mailto:" followed directly by the address.
QUrl mailLink(const QString &mailAddress);

// The maker's tools page: the scheme and host (and port, if one is given) of the web address,
// then the path "/pc_tools.htm". An address without a scheme, such as "www.example.org", is read
// as a web address.
QUrl toolsPage(const QString &webAddress);

// The web address as the window shows it: its host alone.
QString webAddressText(const QString &webAddress);
