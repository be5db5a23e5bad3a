#pragma once
// The animation engine's clock.

// Seconds of a monotonic millisecond count, as a float. The count starts at the clock's first
// use, so a float keeps millisecond steps for hours of running (a count from system start
// would lose them on a machine that has been up for days); it wraps after about 49.7 days,
// and a backwards step only makes the engine skip one round.
float ClockSeconds();
