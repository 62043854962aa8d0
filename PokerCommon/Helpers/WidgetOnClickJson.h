#pragma once
// The compact JSON forms of a content unit's on-click record and tracking
// record, keyed by field name; the games lobby reads them back.
#include <string>

#include "PokerCommon/Records/STrackabilityEventData.h"
#include "PokerCommon/Records/SWidgetOnClickData.h"

void SerialiseWidgetOnClickData(std::string& out, const SWidgetOnClickData& data);
// Fills data from what SerialiseWidgetOnClickData wrote; false (data as it
// was) when the text is not a JSON object.
bool DeserialiseWidgetOnClickData(SWidgetOnClickData& data, const std::string& text);
void SerialiseLobbyContentTrackingData(std::string& out, const STrackabilityEventData& data);
