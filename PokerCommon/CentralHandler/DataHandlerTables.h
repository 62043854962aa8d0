#pragma once

#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/RIraviShareCommunication.h"

#include <vector>

// One row of the central handler's read-data or send-data id table, as
// listed in ReadDataHandlerRows.def and SendDataHandlerRows.def.
struct SDataHandlerRow
{
    int id = 0;
    const char* member = "";
    // The area whose data or requests the member handles.
    const char* owner = "";
    // Not written yet: the generated member only logs.
    bool pending = false;
};

// Every row, in id order.
const std::vector<SDataHandlerRow>& GetReadDataHandlerRows();
const std::vector<SDataHandlerRow>& GetSendDataHandlerRows();

// The object a reader or send-data handler receives, as the class of its
// row: the dispatcher hands each row the one class its id belongs to.
template <class TData>
TData* DataObjectOf(const CPokerSharedPointer<RIraviShareCommunication>& p)
{
    return static_cast<TData*>(p.get());
}
