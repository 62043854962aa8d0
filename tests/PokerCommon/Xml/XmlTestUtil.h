#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace xmltest
{
inline std::wstring W(const QString& path)
{
    return path.toStdWString();
}

inline void WriteFile(const QString& path, const std::string& text)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text.data(), static_cast<qint64>(text.size()));
}

inline std::string ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}
} // namespace xmltest
