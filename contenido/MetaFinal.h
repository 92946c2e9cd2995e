#pragma once
// The finish line: a chequered band across the road under a gantry with a banner.
//
// The finish controller turns what it lays a quarter turn about z and lifts it 5 m along
// the turned x, so the root stands 5 m above the controller with its x pointing up. The
// visible arch is a child that undoes the turn and stands back on the road, and it is the
// child that rides toward the car with the road.
#include "platform/core/GameObject.h"

Template plantillaMeta();
// The start line just ahead of the car's nose, riding away with the road once the race runs.
Template plantillaSalida();
