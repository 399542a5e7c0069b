/*
 * Declares the one call that registers the telemetry components.
 */
#pragma once

void RegisterTelemetryComponents();
