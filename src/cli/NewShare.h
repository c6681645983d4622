#pragma once

#include "model/SSHFSShare.h"

// A share as the preferences window adds it, with a new id each time.
SSHFSShare newShare();
