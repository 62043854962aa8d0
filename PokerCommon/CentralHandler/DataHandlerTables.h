#pragma once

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
