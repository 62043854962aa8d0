#pragma once

#include <string>
#include <vector>

// One row of the central handler's notification-id handler table, as listed
// in NotificationHandlerRows.def.
struct SNotificationHandlerRow
{
    int id = 0;
    const char* member = "";
    // "true", "false" or "varies": what the finished member returns.
    const char* result = "";
    // The area whose flows the member runs.
    const char* owner = "";
    // The member is not written yet: it only logs and passes the notification on.
    bool pending = false;
};

// Every row, in id order.
const std::vector<SNotificationHandlerRow>& GetNotificationHandlerRows();
