#pragma once
// Registers the pictures of the static calibration library; every form of it calls this first.
void kvInitCalibrationResources();
