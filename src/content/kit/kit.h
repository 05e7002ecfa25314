#pragma once

// Everything a screen is written with. See docs/interface.md.

#include "content/kit/buttons.h"
#include "content/kit/hud.h"
#include "content/kit/inputs.h"
#include "content/kit/labels.h"
#include "content/kit/surfaces.h"
#include "content/kit/theme.h"
#include "content/kit/translated.h"
#include "content/kit/windows.h"
