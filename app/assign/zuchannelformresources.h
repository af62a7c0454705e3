#pragma once
// Registers the channel forms' pictures (":/images/fwcontrol/...") with the resource system.
void kvInitChannelFormResources();
