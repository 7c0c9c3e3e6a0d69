/*
 * Counts scopes in and out of the runtime's depth, so nested ones work together.
 */
#include "engine/core/PresentationScope.h"

#include "engine/core/Runtime.h"

namespace motolane {

PresentationScope::PresentationScope(Runtime& runtime) : runtime_(runtime) { ++runtime_.presentationDepth_; }

PresentationScope::~PresentationScope() { --runtime_.presentationDepth_; }

}  // namespace motolane
