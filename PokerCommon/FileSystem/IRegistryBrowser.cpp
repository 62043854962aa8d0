#include "PokerCommon/FileSystem/IRegistryBrowser.h"

IRegistryBrowser* IRegistryBrowser::Create(const std::string&)
{
    return nullptr;
}

void IRegistryBrowser::Destroy(IRegistryBrowser* browser)
{
    delete browser;
}
