/*
 * Turns the configured mail and web addresses into links and display text, without state.
 */
#include "core/AboutLinks.h"

QUrl mailLink(const QString &mailAddress)
{
    return QUrl(QStringLiteral("mailto:") + mailAddress);
}

QUrl toolsPage(const QString &webAddress)
{
    const QUrl site = QUrl::fromUserInput(webAddress);
    QUrl page;
    page.setScheme(site.scheme());
    page.setHost(site.host());
    // No port given reads as -1, and setting -1 leaves it out.
    page.setPort(site.port());
    page.setPath(QStringLiteral("/pc_tools.htm"));
    return page;
}

QString webAddressText(const QString &webAddress)
{
    return QUrl::fromUserInput(webAddress).host();
}
