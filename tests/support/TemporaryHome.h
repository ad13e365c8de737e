#pragma once

#include "platform/Platform.h"

/** Points the platform layer at a new, empty folder, and removes that folder afterwards.
    Every test runs inside one: Platform::Sandbox::getCurrent() reaches it.
*/
class TemporaryHome : public Platform::Sandbox
{
public:
    TemporaryHome();
    ~TemporaryHome();
};
