#pragma once
// Program-wide values that are not the running game: the configuration record, the data folder,
// the learning mode, the processor count, the opening book. Owned by the GUI thread; an analysis
// takes what it needs from them into its request.

#include <QString>

#include <atomic>
#include <cstdint>
#include <vector>

#include "model/konfig_typ.h"

inline gt_cfg_type gv_cfg;
inline QString gv_appl_path;
inline int gv_lernen = 0;
// Set by a failing HTML page writer in the analysis thread, cleared by a new game.
inline std::atomic<bool> gv_fehler_HTML_werte{false};
inline int gv_CPUCount = 1;
inline std::vector<uint8_t> gv_Eroeffnungsbuch;
