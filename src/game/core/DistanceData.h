#pragma once

// Distance thresholds of an opponent's behaviour, world units from far to near.

namespace game {

struct DistanceInfor {
    float range1 = 0;
    float range2 = 0;
    float range3 = 0;
    float range4 = 0;
    float range5 = 0;
};

template <class V>
void VisitFields(DistanceInfor& r, V& v) {
    v("range1", r.range1);
    v("range2", r.range2);
    v("range3", r.range3);
    v("range4", r.range4);
    v("range5", r.range5);
}

struct DistanceData {
    DistanceInfor distance;
};

template <class V>
void VisitFields(DistanceData& r, V& v) {
    v("distance", r.distance);
}

}  // namespace game
