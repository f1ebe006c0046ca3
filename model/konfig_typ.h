#pragma once
// The configuration record; its fields come with the configuration file.

struct gt_cfg_type {};
