#pragma once
// Chief header of the core library: the exported interface, its records and the event callback.
// The interface is kept in one header per family of exports; this header gathers them.

#include <cstdint>

#include "KovalinExport.h"

#include "zabrel_api_alarms.h"
#include "zabrel_api_alarmsettings.h"
#include "zabrel_api_config.h"
#include "zabrel_api_devctl.h"
#include "zabrel_api_devices.h"
#include "zabrel_api_init.h"
#include "zabrel_api_live.h"
#include "zabrel_api_localrecord.h"
#include "zabrel_api_playback.h"
#include "zabrel_api_recordfiles.h"
#include "zabrel_api_recording.h"
#include "zabrel_api_search.h"
#include "zabrel_api_update.h"
#include "zabrel_api_users.h"
#include "zabrel_api_views.h"
#include "zabrel_events.h"
#include "zabrel_framesink.h"
#include "zabrel_records.h"
