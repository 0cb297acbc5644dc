// The in-memory Settings record, all zeros until the profile is read.
#include "platform/settings.h"

Settings settings{};
