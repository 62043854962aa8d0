#pragma once
// Access to a system registry; there is none on this platform.
#include <string>

class IRegistryBrowser
{
public:
    virtual ~IRegistryBrowser() = default;
    // Always null here; callers treat null as "no registry".
    static IRegistryBrowser* Create(const std::string& root);
    static void Destroy(IRegistryBrowser* browser);
};
