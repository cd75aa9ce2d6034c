#pragma once
// The application side of the engine interface: value types, their byte form, the job handle, the progress
// listener and the engine's operations.

#include "converters.h"
#include "engine.h"
#include "job_handle.h"
#include "mirror_types.h"
#include "progress_listener.h"
#include "transport.h"
