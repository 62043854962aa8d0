#pragma once
// The queue of finished log-file names (bare names inside the logs folder)
// that the log-upload thread drains.
#include "PokerCommon/Core/CPokerSharedPointer.h"
#include "PokerCommon/Core/CQueueWrapper.h"

#include <string>

typedef CQueueWrapper<std::wstring> CLogUploadQueue;
typedef CPokerSharedPointer<CLogUploadQueue> CLogUploadQueuePtr;

extern "C" void LogSetUploadQueue(CLogUploadQueuePtr queue);
