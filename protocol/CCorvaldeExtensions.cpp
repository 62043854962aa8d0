#include "protocol/CCorvaldeExtensions.h"

#include <google/protobuf/message.h>

const CCorvaldeExtensions* CorvaldeExtensionsOf(const google::protobuf::Message* pMessage)
{
    return dynamic_cast<const CCorvaldeExtensions*>(pMessage);
}

CCorvaldeExtensions* CorvaldeExtensionsOf(google::protobuf::Message* pMessage)
{
    return dynamic_cast<CCorvaldeExtensions*>(pMessage);
}
