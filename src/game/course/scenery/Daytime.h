#pragma once

namespace vantorel {

class Environment;

enum class Daytime { Noon, Morning, Evening };

/// Moves the sun and tints the sky of a world that is described as it looks at noon.
void ApplyDaytime(Daytime daytime, Environment& environment);

}  // namespace vantorel
