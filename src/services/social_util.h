// The social network's friends and the text helpers are the shell's, below every folder that uses them.
#pragma once

#include "shell/social_util.h"
