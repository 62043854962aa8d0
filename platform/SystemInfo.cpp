#include "platform/SystemInfo.h"

#include <QString>
#include <QSysInfo>

namespace platform {

std::string HostName()
{
    return QSysInfo::machineHostName().toStdString();
}

std::string SystemVersionText()
{
    QString text = QSysInfo::prettyProductName();
    const QString kernel = QSysInfo::kernelVersion();
    if (!kernel.isEmpty() && !text.contains(kernel))
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + kernel;
    return text.trimmed().toStdString();
}

} // namespace platform
