#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace PokerPlatform {

// Hands URLs to the desktop (browser, file manager). Everything the client
// opens outside itself goes through here so tests can record it.
using UrlOpener = std::function<bool(const QUrl&)>;

bool OpenUrl(const QUrl& url);
bool OpenLocalFile(const QString& path);

// Replaces the opener (an empty function restores QDesktopServices) and
// returns the previous one.
UrlOpener SetUrlOpener(UrlOpener opener);

} // namespace PokerPlatform
