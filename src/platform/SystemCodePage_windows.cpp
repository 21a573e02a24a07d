/*
 * Converts text to the bytes of a Windows code page and refuses text that would lose characters on
 * the way. ansiText() passes the system's ANSI page to ansiTextInCodePage(), which tries the whole
 * text through inCodePage() first. Only when that fails does it go character by character, to
 * report a misfit instead of bytes.
 */
#include "platform/SystemCodePage.h"

#include <windows.h>

#include <optional>

namespace {

// `text` in the code page `codePage`, or nothing when a character does not fit (no best fit, no
// default character).
std::optional<QByteArray> inCodePage(UINT codePage, const QString &text)
{
    // WideCharToMultiByte fails with 0 for a length of 0, which would read as a misfit below.
    if (text.isEmpty())
        return QByteArray();
    const auto *units = reinterpret_cast<LPCWCH>(text.utf16());
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, units, int(text.size()),
                                         nullptr, 0, nullptr, &usedDefault);
    if (size <= 0 || usedDefault)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, units, int(text.size()), bytes.data(), size,
                        nullptr, &usedDefault);
    if (usedDefault)
        return std::nullopt;
    return bytes;
}

} // namespace

AnsiText ansiText(const QString &text)
{
    return ansiTextInCodePage(text, int(GetACP()));
}

AnsiText ansiTextInCodePage(const QString &text, int page)
{
    AnsiText result;
    const auto codePage = UINT(page);
    result.codePage = page;
    // For UTF-8 WideCharToMultiByte rejects both the no-best-fit flag and the used-default
    // pointer, so this page must not reach inCodePage().
    if (codePage == CP_UTF8) {
        result.bytes = text.toUtf8();
        return result;
    }
    if (const std::optional<QByteArray> bytes = inCodePage(codePage, text)) {
        result.bytes = *bytes;
        return result;
    }
    // Name the first character that does not fit.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!inCodePage(codePage, character)) {
            result.unfitCharacter = character;
            return result;
        }
        i += length - 1;
    }
    result.unfitCharacter = text.left(1);
    return result;
}

QString legacyNameLocale()
{
    return {};
}
