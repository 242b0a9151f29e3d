/*
 * Binds the table's rows, and the name, type and default of each, to their field names.
 */
#include "sdk/KS_RemoteConfig.h"

#include "engine/content/Fields.h"

namespace KestovaSDK {

void RemoteConfigData::Describe(Fields& fields)
{
    fields("name", VariableName)("type", Type)("default", DefaultValue);
}

void KS_RemoteConfig::Describe(Fields& fields)
{
    fields("data", _data);
}

} // namespace KestovaSDK
