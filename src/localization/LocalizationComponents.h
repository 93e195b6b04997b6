// Registers the localization components (language manager, localized text) with the scene
// loader, so scene files can name them.
#pragma once

#include "platform/core/ComponentRegistry.h"

// Registers MultiLanguageManager and MultiLanguageText; call once at start-up.
void RegisterLocalizationComponents(Engine::ComponentRegistry& registry);
