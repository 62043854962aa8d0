#pragma once
// A resource package made at test time with this machine's Qt tools (rcc,
// and lrelease for translation catalogues), registered under a root of the
// resource tree for as long as the object lives.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QResource>
#include <QString>
#include <QTemporaryDir>

class CTestResourcePackage
{
public:
    static QString Tool(QLibraryInfo::LibraryPath where, const char* name)
    {
        const QString path = QLibraryInfo::path(where) + QLatin1Char('/') + QLatin1String(name);
        return QFile::exists(path) ? path : QString();
    }
    static bool ToolsPresent()
    {
        return !Tool(QLibraryInfo::LibraryExecutablesPath, "rcc").isEmpty() &&
               !Tool(QLibraryInfo::BinariesPath, "lrelease").isEmpty();
    }

    // A compiled catalogue holding id -> text in the empty context.
    QByteArray Catalogue(const QMap<QString, QString>& texts)
    {
        QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                    "<TS version=\"2.1\">\n<context>\n<name></name>\n");
        for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
            ts += QStringLiteral("<message><source>%1</source><translation>%2</translation></message>\n")
                      .arg(it.key().toHtmlEscaped(), it.value().toHtmlEscaped());
        ts += QStringLiteral("</context>\n</TS>\n");
        const QString source = m_dir.filePath(QStringLiteral("c%1.ts").arg(++m_count));
        const QString target = m_dir.filePath(QStringLiteral("c%1.qm").arg(m_count));
        Write(source, ts.toUtf8());
        QProcess::execute(Tool(QLibraryInfo::BinariesPath, "lrelease"), {QStringLiteral("-silent"), source, QStringLiteral("-qm"), target});
        QFile file(target);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Packs files (path inside the package -> content) and registers them
    // under mapRoot ("/languages/languages").
    bool Register(const QMap<QString, QByteArray>& files, const QString& mapRoot)
    {
        QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">\n");
        for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
            const QString path = m_dir.filePath(QStringLiteral("files/") + it.key());
            Write(path, it.value());
            qrc += QStringLiteral("<file alias=\"%1\">%2</file>\n").arg(it.key(), path);
        }
        qrc += QStringLiteral("</qresource></RCC>\n");
        const QString qrcPath = m_dir.filePath(QStringLiteral("p%1.qrc").arg(++m_count));
        m_sPackage = m_dir.filePath(QStringLiteral("p%1.rcc").arg(m_count));
        Write(qrcPath, qrc.toUtf8());
        const int rc = QProcess::execute(Tool(QLibraryInfo::LibraryExecutablesPath, "rcc"),
                                         {QStringLiteral("--binary"), QStringLiteral("-o"), m_sPackage, qrcPath});
        m_sRoot = mapRoot;
        return rc == 0 && QResource::registerResource(m_sPackage, m_sRoot);
    }

    ~CTestResourcePackage()
    {
        if (!m_sPackage.isEmpty())
            QResource::unregisterResource(m_sPackage, m_sRoot);
    }

private:
    void Write(const QString& path, const QByteArray& data)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(data);
    }

    QTemporaryDir m_dir;
    int m_count = 0;
    QString m_sPackage;
    QString m_sRoot;
};
