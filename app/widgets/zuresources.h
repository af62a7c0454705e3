#pragma once
// Registers the widget pictures (":/images/...") of the static widget library; call once
// before the first widget is shown.
void kvInitWidgetResources();
