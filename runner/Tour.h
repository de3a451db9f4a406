#pragma once
// The built-in tour: what the runner plays when it has neither a display nor a script.

namespace quillamore::runner {

const char* tourScript();

}  // namespace quillamore::runner
