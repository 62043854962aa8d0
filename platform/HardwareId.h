#pragma once
// A stable identifier of this machine, sent to the server as the hardware
// serial: a salted hash of the machine id, else a generated UUID kept in the
// application-data folder.
#include <QString>
#include <string>

namespace platform {

class HardwareId
{
public:
    // machineIdFile: normally /etc/machine-id; dataFolder: where a generated
    // id is kept when there is no machine id.
    HardwareId(QString machineIdFile, QString dataFolder);

    // Upper-case UUID text (8-4-4-4-12); empty only when no id could be read
    // or made and kept.
    std::string Uuid() const;

    // The system's id, from /etc/machine-id and the application-data folder.
    static std::string SystemUuid();

    static constexpr const char* kStoredFileName = "hardware-id";

private:
    QString m_machineIdFile;
    QString m_dataFolder;
};

} // namespace platform
