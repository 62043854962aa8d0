#pragma once
// One downloader's folder of resource packages: the manifest that lists each
// package with its SHA-256, and the packages, each registered as a Qt
// resource only once its bytes match the manifest.
#include <QByteArray>
#include <QString>

#include <map>
#include <optional>

class CResourcePackageStore
{
public:
    using TChecksums = std::map<QString, QString>; // package name -> SHA-256 (hex, lower case)

    static constexpr const char* kManifestName = "manifest.json.php";

    explicit CResourcePackageStore(QString folder);

    // Names from outside: letters, digits, ".", "_" and "-" only, never "." or "..".
    static bool IsValidPackageName(const QString& name);
    // The "packages" list of a manifest; nothing when the text is no manifest.
    // Entries without a valid name or a SHA-256 are left out.
    static std::optional<TChecksums> ParseManifest(const QByteArray& text);

    // The manifest in place, or an empty map.
    TChecksums CurrentManifest() const;
    // Puts a downloaded manifest in place; a text that is no manifest is refused
    // and the one in place stays.
    bool InstallManifest(const QByteArray& text);

    // The package's file inside the folder; empty for a name that would leave it.
    QString PackagePath(const QString& name) const;
    // Writes and registers a package whose SHA-256 is the expected one. A
    // package registered before is unregistered first, so the new one takes
    // effect at once.
    bool InstallPackage(const QString& name, const QByteArray& bytes, const QString& expectedSha256);
    // Registers the package on disk when its file still matches the manifest.
    bool RegisterInstalled(const QString& name);
    bool IsRegistered(const QString& name) const;
    bool Unregister(const QString& name);

private:
    QString m_sFolder;
};
