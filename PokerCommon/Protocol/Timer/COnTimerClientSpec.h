#pragma once

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Protocol/Timer/COnTimerObjectBase.h"

#include <string>

class CProtoLayerCommon;

// Reports the client's platform and configuration once per login, only when
// they differ from what "poker_spec.xml" says was reported last; runs once.
class COnTimerClientSpec : public COnTimerObjectBase
{
public:
    static int s_iWaitBeforeSendSeconds;

    struct SPlatformSpecificInfo
    {
        int m_iProcessorLevel = -1;
        int m_iProcessorRevision1 = -1;
        int m_iProcessorRevision2 = -1;
        int m_iCaps = -1;
        int m_iMemoryStatus = -1;
        int m_iScreenX = -1;
        int m_iScreenY = -1;
        int m_iOSMajorVersion = -1;
        int m_iOSMinorVersion = -1;
        int m_iOSBuildNumber = -1;
        std::string m_sOSCSDVersion;
        std::string m_sHostName;
        std::string m_sOSVersionName;
        bool operator!=(const SPlatformSpecificInfo& o) const;
    };

    struct SConfigurationInfo
    {
        int m_iSideView = -1;
        int m_iShowAvatars = -1;
        int m_iAvatarNumber = -1;
        int m_iShowDetails = -1;
        int m_iSound = -1;
        int m_iMusic = -1;
        int m_iDealerSounds = -1;
        int m_iPlayerSounds = -1;
        int m_iFullScreen = -1;
        int m_iChatBubbles = -1;
        int m_iChat = -1;
        int m_iBringToTop = -1;
        int m_iGridView = -1;
        std::string m_sDllVersion;
        std::string m_sConfigVersion;
        bool operator!=(const SConfigurationInfo& o) const;
    };

    COnTimerClientSpec(long long identity, CPokerSharedPointer<CProtoLayerCommon> message);
    void OnEvent() override;
    bool CollectDataForMessage();
    bool IsClientSpecEqual();

    // The file's path (application data folder + "/poker_spec.xml").
    static std::wstring SpecFilePath();

private:
    CPokerSharedPointer<CProtoLayerCommon> m_pMessage;
    SPlatformSpecificInfo m_platform;
    SConfigurationInfo m_config;
};
