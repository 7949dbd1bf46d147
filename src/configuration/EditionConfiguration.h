#pragma once

#include "configuration/CommonConfiguration.h"

namespace lumeth {

// This edition's container: the common part plus the edition constants and the two HTTP service
// objects.
class EditionConfiguration : public CommonConfiguration {
public:
    void configure(Container& container) const override;
};

} // namespace lumeth
