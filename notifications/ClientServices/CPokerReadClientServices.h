#pragma once

#include <map>
#include <vector>

#include "PokerCommon/Core/CPokerSharedReadData.h"
#include "PokerCommon/Helpers/EPokerServices.h"

// Query for the state of client services; the central handler fills it in place.
class CPokerReadClientServices : public CPokerSharedReadData
{
public:
    static CPokerReadClientServices* Construct(EPokerReadData id, EPokerModules type, unsigned long long code)
    {
        return new CPokerReadClientServices(id, type, code);
    }
    static void Destruct(CPokerReadClientServices* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerReadClientServices"; }

    virtual const std::vector<EPokerServices>& GetServicesToRead() const { return m_servicesToRead; }
    virtual void SetServicesToRead(const std::vector<EPokerServices>& services) { m_servicesToRead = services; }
    // Stores a copy under the service, replacing an earlier one.
    virtual void InsertService(EPokerServices service, const SServiceData& data) { m_readServices[service] = data; }
    virtual const std::map<EPokerServices, SServiceData>& GetReadServices() const { return m_readServices; }

protected:
    CPokerReadClientServices(EPokerReadData id, EPokerModules type, unsigned long long code)
        : CPokerSharedReadData(id, type, code)
    {
    }

private:
    std::vector<EPokerServices> m_servicesToRead;
    std::map<EPokerServices, SServiceData> m_readServices;
};
