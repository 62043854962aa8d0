#include "PokerCommon/Protocol/Timer/COnTimerClientSpec.h"

#include "PokerCommon/Protocol/ICommonHandlerFaces.h"
#include "PokerCommon/Platform/PokerPlatform.h"
#include "PokerCommon/Protocol/CProtoLayerCommon.h"
#include "PokerCommon/Protocol/Connection/RIraviServerConnection.h"
#include "PokerCommon/Protocol/ProtocolLog.h"
#include "PokerCommon/Xml/CXMLWrapperInterface.h"
#include "channel/client_specs_request.pb.h"

#include <ctime>
#include <mutex>
#include <tuple>

using namespace ProtocolLog;
using com::corvalde::poker::protocols::generated::ClientSpecsRequest;

int COnTimerClientSpec::s_iWaitBeforeSendSeconds = 10;

namespace {

std::mutex s_specFileMutex;

auto PlatformTie(const COnTimerClientSpec::SPlatformSpecificInfo& p)
{
    return std::tie(p.m_iProcessorLevel, p.m_iProcessorRevision1, p.m_iProcessorRevision2, p.m_iCaps,
                    p.m_iMemoryStatus, p.m_iScreenX, p.m_iScreenY, p.m_iOSMajorVersion, p.m_iOSMinorVersion,
                    p.m_iOSBuildNumber, p.m_sOSCSDVersion, p.m_sHostName, p.m_sOSVersionName);
}

auto ConfigTie(const COnTimerClientSpec::SConfigurationInfo& c)
{
    return std::tie(c.m_iSideView, c.m_iShowAvatars, c.m_iAvatarNumber, c.m_iShowDetails, c.m_iSound, c.m_iMusic,
                    c.m_iDealerSounds, c.m_iPlayerSounds, c.m_iFullScreen, c.m_iChatBubbles, c.m_iChat,
                    c.m_iBringToTop, c.m_iGridView, c.m_sDllVersion, c.m_sConfigVersion);
}

// One element of a section: its name and where its value lives.
struct SField
{
    const char* name;
    int* number;
    std::string* text;
};

std::vector<SField> PlatformFields(COnTimerClientSpec::SPlatformSpecificInfo& p)
{
    return {{"processor_level", &p.m_iProcessorLevel, nullptr},
            {"processor_revision1", &p.m_iProcessorRevision1, nullptr},
            {"processor_revision2", &p.m_iProcessorRevision2, nullptr},
            {"caps", &p.m_iCaps, nullptr},
            {"memory_status", &p.m_iMemoryStatus, nullptr},
            {"screenX", &p.m_iScreenX, nullptr},
            {"screenY", &p.m_iScreenY, nullptr},
            {"os_major_version", &p.m_iOSMajorVersion, nullptr},
            {"os_minor_version", &p.m_iOSMinorVersion, nullptr},
            {"os_build_number", &p.m_iOSBuildNumber, nullptr},
            {"os_csd_version", nullptr, &p.m_sOSCSDVersion},
            {"host_name", nullptr, &p.m_sHostName},
            {"os_version_name", nullptr, &p.m_sOSVersionName}};
}

std::vector<SField> ConfigFields(COnTimerClientSpec::SConfigurationInfo& c)
{
    return {{"side_view", &c.m_iSideView, nullptr},
            {"show_avatars", &c.m_iShowAvatars, nullptr},
            {"avatar_number", &c.m_iAvatarNumber, nullptr},
            {"show_details", &c.m_iShowDetails, nullptr},
            {"sound", &c.m_iSound, nullptr},
            {"music", &c.m_iMusic, nullptr},
            {"dealer_sounds", &c.m_iDealerSounds, nullptr},
            {"player_sounds", &c.m_iPlayerSounds, nullptr},
            {"full_screen", &c.m_iFullScreen, nullptr},
            {"chat_bubbles", &c.m_iChatBubbles, nullptr},
            {"chat", &c.m_iChat, nullptr},
            {"bring_to_top", &c.m_iBringToTop, nullptr},
            {"grid_view", &c.m_iGridView, nullptr},
            {"dll_version", nullptr, &c.m_sDllVersion},
            {"config_version", nullptr, &c.m_sConfigVersion}};
}

void ReadSection(CXMLWrapperInterface* xml, const char* section, std::vector<SField> fields)
{
    const int node = xml->FindChildByName(xml->GetRootTag(), section, true);
    if (node < 0)
        return;
    for (const SField& field : fields) {
        const int element = xml->FindChildByName(node, field.name, true);
        if (element < 0)
            continue;
        if (field.number)
            xml->GetValue(element, *field.number);
        else
            xml->GetValue(element, *field.text);
    }
}

int FindOrAppend(CXMLWrapperInterface* xml, int parent, const std::string& name)
{
    const int found = xml->FindChildByName(parent, name, true);
    return found >= 0 ? found : xml->CreateSubElement(parent, name, -1);
}

// Rewrites one section; false when the section element cannot be made.
bool WriteSection(CXMLWrapperInterface* xml, const char* section, const std::string& changed,
                  std::vector<SField> fields)
{
    if (xml->GetRootTag() < 0)
        xml->CreateRoot("client_specification");
    const int node = FindOrAppend(xml, xml->GetRootTag(), section);
    if (node < 0) {
        Log(CMN, ERR, "%s:Can't create element '%s'\n", "IsClientSpecEqual", section);
        return false;
    }
    const int stamp = FindOrAppend(xml, node, "section_changed");
    if (stamp >= 0)
        xml->SetValue(stamp, changed);
    for (const SField& field : fields) {
        const int element = FindOrAppend(xml, node, field.name);
        if (element < 0) {
            Log(CMN, ERR, "%s:Can't create element %s'\n", "IsClientSpecEqual", field.name);
            continue;
        }
        if (field.number)
            xml->SetValue(element, *field.number);
        else
            xml->SetValue(element, *field.text);
    }
    return true;
}

} // namespace

bool COnTimerClientSpec::SPlatformSpecificInfo::operator!=(const SPlatformSpecificInfo& o) const
{
    return PlatformTie(*this) != PlatformTie(o);
}

bool COnTimerClientSpec::SConfigurationInfo::operator!=(const SConfigurationInfo& o) const
{
    return ConfigTie(*this) != ConfigTie(o);
}

COnTimerClientSpec::COnTimerClientSpec(long long identity, CPokerSharedPointer<CProtoLayerCommon> message)
    : COnTimerObjectBase(EOTOT_CLIENT_SPEC, identity), m_pMessage(std::move(message))
{
}

std::wstring COnTimerClientSpec::SpecFilePath()
{
    return CXMLWrapperInterface::GetApplicationPath() + L"/poker_spec.xml";
}

void COnTimerClientSpec::OnEvent()
{
    if (CollectDataForMessage()) {
        if (RIraviServerConnection* connection = GetServerConnectionIfExists())
            connection->Send(m_pMessage);
    }
    if (ICommonHandlerConnectionServices* services = GetCommonHandlerServices())
        services->StopSpecSender();
}

bool COnTimerClientSpec::CollectDataForMessage()
{
    auto* request = m_pMessage ? dynamic_cast<ClientSpecsRequest*>(m_pMessage->GetCommonMsg()) : nullptr;
    if (!request)
        return false;

    SPlatformSpecificInfo& p = m_platform;
    GetPlatforSpecificInfo(p.m_iProcessorLevel, p.m_iProcessorRevision1, p.m_iProcessorRevision2, p.m_iCaps,
                           p.m_iMemoryStatus, p.m_iScreenX, p.m_iScreenY, p.m_iOSMajorVersion, p.m_iOSMinorVersion,
                           p.m_iOSBuildNumber, p.m_sOSCSDVersion);
    GetHostName(p.m_sHostName);
    GetOSDisplayString(p.m_sOSVersionName);
    Log(CMN, INF, "%s: System Info:CPU %d, %d, %d; CAPs %X; Mem %d; Res %d x %d;\n", "CollectDataForMessage",
        p.m_iProcessorLevel, p.m_iProcessorRevision1, p.m_iProcessorRevision2, unsigned(p.m_iCaps), p.m_iMemoryStatus,
        p.m_iScreenX, p.m_iScreenY);
    Log(CMN, INF, "%s: Operating System Info: Major %d, Minor %d, Build %d, '%s'( %s '%s' )\n",
        "CollectDataForMessage", p.m_iOSMajorVersion, p.m_iOSMinorVersion, p.m_iOSBuildNumber,
        p.m_sOSCSDVersion.c_str(), p.m_sHostName.c_str(), p.m_sOSVersionName.c_str());

    SConfigurationInfo& c = m_config;
    c = SConfigurationInfo();
    c.m_iSideView = 0;
    c.m_iShowAvatars = 1;
    c.m_iAvatarNumber = -1;
    c.m_iShowDetails = 0;
    c.m_iSound = 0;
    c.m_iMusic = 0;
    c.m_iDealerSounds = 0;
    c.m_iPlayerSounds = 0;
    c.m_iFullScreen = 0;
    c.m_iChatBubbles = 0;
    c.m_iChat = 0;
    c.m_iBringToTop = 0;
    c.m_iGridView = -1;
    GetDLLVersion("PokerCommon.dll", c.m_sDllVersion);
    if (ICommonHandlerConnectionServices* services = GetCommonHandlerServices())
        c.m_sConfigVersion = services->GetServerConfigClientVersion();
    Log(CMN, INF, "%s: DLL version %s; QML version %s\n", "CollectDataForMessage", c.m_sDllVersion.c_str(),
        c.m_sConfigVersion.c_str());

    if (IsClientSpecEqual())
        return false;

    request->set_processor_level(p.m_iProcessorLevel);
    request->set_processor_revision1(p.m_iProcessorRevision1);
    request->set_processor_revision2(p.m_iProcessorRevision2);
    request->set_caps(p.m_iCaps);
    request->set_mem_status(p.m_iMemoryStatus);
    request->set_screen_x(p.m_iScreenX);
    request->set_screen_y(p.m_iScreenY);
    request->set_os_major_version(p.m_iOSMajorVersion);
    request->set_os_minor_version(p.m_iOSMinorVersion);
    request->set_os_build_number(p.m_iOSBuildNumber);
    request->set_c_s_d_version(p.m_sOSCSDVersion);
    request->set_side_view(c.m_iSideView);
    request->set_show_avatars(c.m_iShowAvatars);
    request->set_avatar_num(c.m_iAvatarNumber);
    request->set_show_details(c.m_iShowDetails);
    request->set_sounds(c.m_iSound);
    request->set_music(c.m_iMusic);
    request->set_dealer_sounds(c.m_iDealerSounds);
    request->set_player_sounds(c.m_iPlayerSounds);
    request->set_full_screen(c.m_iFullScreen);
    request->set_chat_bubbles(c.m_iChatBubbles);
    request->set_chat(c.m_iChat);
    request->set_bring_to_top(c.m_iBringToTop);
    request->set_grid_view(c.m_iGridView);
    request->set_common_dll_version(c.m_sDllVersion);
    request->set_client_gmm_version(c.m_sConfigVersion);
    return true;
}

bool COnTimerClientSpec::IsClientSpecEqual()
{
    std::lock_guard<std::mutex> fileLock(s_specFileMutex);
    CXMLWrapperInterface* xml = CXMLWrapperInterface::CreateXMLWrapperObject();
    if (!xml)
        return false;
    xml->Open(SpecFilePath(), XML_MODE_READ_WRITE);

    SPlatformSpecificInfo storedPlatform;
    ReadSection(xml, "platform", PlatformFields(storedPlatform));

    char changed[99] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(changed, sizeof(changed) - 1, "%c %z", &local);

    bool result = true;
    bool saveable = true;
    if (m_platform != storedPlatform) {
        result = false;
        if (!WriteSection(xml, "platform", changed, PlatformFields(m_platform)))
            saveable = false;
    }
    if (saveable) {
        SConfigurationInfo storedConfig;
        ReadSection(xml, "config", ConfigFields(storedConfig));
        if (m_config != storedConfig) {
            result = false;
            if (!WriteSection(xml, "config", changed, ConfigFields(m_config)))
                saveable = false;
        }
    }
    if (saveable)
        xml->Close();
    CXMLWrapperInterface::DestroyXMLWrapperObject(xml);
    return result;
}
