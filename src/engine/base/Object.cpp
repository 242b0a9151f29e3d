/*
 * Raises the logic_error that a Ref gives when it is dereferenced while empty or expired.
 */
#include "engine/base/Object.h"

#include <stdexcept>

void ThrowEmptyRef()
{
    throw std::logic_error("used a handle to something that is missing or destroyed");
}
