// LiveSeam: everything passes through as the base seam reads it.
#include "recording/LiveSeam.h"

LiveSeam::LiveSeam() : RecordSeam(own_) {}

LiveSeam::LiveSeam(SeamPlace& place) : RecordSeam(place) {}
