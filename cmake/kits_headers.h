// The headers that most of the kits' files include, precompiled once for each build on top of the standard headers (see
// compiler.cmake). Only headers that seldom change belong here: a change to any of them compiles every file of the kits
// again.
#include "base/engine_log.h"
#include "base/error.h"
#include "base/event.h"
#include "base/files.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/shared.h"
#include "base/strings.h"
#include "engine/render/sprite.h"
#include "engine/routine/workers.h"
#include "engine/scene/component.h"
#include "engine/scene/host.h"
#include "engine/storage/folders.h"
#include "engine/ui/node.h"
