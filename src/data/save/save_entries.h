// Every save entry. Their operations change the entry in memory; its holder in PlayerMng saves it.
#pragma once

#include "data/save/auto_lap_save_data.h"
#include "data/save/flags.h"
#include "data/save/last_choices.h"
#include "data/save/new_marks.h"
#include "data/save/sort_options.h"
