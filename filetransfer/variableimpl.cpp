// SPDX-License-Identifier: MIT
#include "variableimpl.h"

void VariableImpl::setValue(const char *data, unsigned length)
{
    // Null data or a zero length empties the text; data is not read.
    if (!data || length == 0)
        bytes.clear();
    else
        bytes.assign(data, length);
}
