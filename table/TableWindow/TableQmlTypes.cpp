#include "table/TableWindow/TableQmlTypes.h"

#include "table/Layout/CBaseTableLayoutData.h"
#include "table/Layout/CTableLayoutData.h"
#include "table/Models/CAllInOddsData.h"
#include "table/Models/CAvatarElementData.h"
#include "table/Models/CCardsData.h"
#include "table/Models/CCardsElementData.h"
#include "table/Models/CChipsData.h"
#include "table/Models/CDealData.h"
#include "table/Models/CDeviceCategoryData.h"
#include "table/Models/CHandStrengthData.h"
#include "table/Models/CPlayerMessagesData.h"
#include "table/Models/CPotsData.h"
#include "table/Models/CSeatData.h"
#include "table/Widgets/CTableCustomRegulationInfoData.h"

#include <QQmlEngine>

#include <mutex>

namespace {

std::vector<const char*>& Names()
{
    static std::vector<const char*> names;
    return names;
}

template <class T>
void Register(const char* name)
{
    qmlRegisterType<T>(name, 1, 0, name);
    Names().push_back(name);
}

} // namespace

void RegisterTableQmlTypes()
{
    static std::once_flag once;
    // Qt keeps a registration for the process: once is enough for every window.
    std::call_once(once, [] {
        Register<CTableLayoutData>("TableLayoutData");
        Register<CTableGamblingSessionData>("TableGamblingSessionData");
        Register<CSeatData>("SeatData");
        Register<CAvatarElementData>("AvatarElementData");
        Register<CAllInOddsData>("AllInOddsData");
        Register<CDealData>("DealData");
        Register<CCardsElementData>("CardsElementData");
        Register<CDeviceCategoryData>("DeviceCategoryData");
        Register<CChipsData>("ChipsData");
        Register<CCardsData>("CardsData");
        Register<CHandStrengthData>("HandStrengthData");
        Register<CPlayerMessagesData>("PlayerMessagesData");
        Register<CPotsData>("PotsData");
        Register<CTableCustomRegulationInfoData>("TableCustomRegulationInfoData");
    });
}

const std::vector<const char*>& RegisteredTableQmlTypes()
{
    return Names();
}
