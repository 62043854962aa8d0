#include "table/Actions/ActionPanelQmlTypes.h"

#include "table/Actions/ActionButtonData.h"
#include "table/Actions/PreActionData.h"

#include <QQmlEngine>

#include <atomic>

namespace {

template <typename T>
void Register(const char* name)
{
    qmlRegisterType<T>(name, 1, 0, name);
}

} // namespace

void RegisterActionPanelQmlTypes()
{
    static std::atomic<bool> done{false};
    if (done.exchange(true))
        return;
    Register<CActionButtonDesktopData>("ActionButtonDesktopData");
    Register<CActionButtonSliderAreaData>("ActionButtonSliderAreaData");
    Register<CActionButtonTimeBankData>("ActionButtonTimeBankData");
    Register<CActionButtonsData>("ActionButtonsData");
    Register<CTablePSOBButtonData>("TablePSOBButtonData");
    Register<CTableWaitForBBButtonData>("TableWaitForBBButtonData");
}
