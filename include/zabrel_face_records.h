#pragma once
// The record of one face found on a camera picture. Records of one batch follow one another
// without gaps. Only the rectangle and the attribute words are named; the rest of the record
// is kept as it came.

#include <cstddef>
#include <cstdint>

struct Zabrel_AIFaceInfo_CV_Face
{
    int32_t CV_Rect_left; // the face rectangle in picture pixels
    int32_t CV_Rect_top;
    int32_t CV_Rect_right;
    int32_t CV_Rect_bottom;
    uint8_t Unused16[28];
    int32_t CV_Attribute_glasses; // an attribute is present when above 0
    int32_t CV_Attribute_male;
    int32_t CV_Attribute_smiling;
    int32_t CV_Attribute_hat;
    int32_t CV_Attribute_age; // years; 0 when not recognised
    uint8_t Unused64[4700];
};

static_assert(offsetof(Zabrel_AIFaceInfo_CV_Face, CV_Attribute_glasses) == 44, "glasses offset");
static_assert(offsetof(Zabrel_AIFaceInfo_CV_Face, CV_Attribute_male) == 48, "male offset");
static_assert(offsetof(Zabrel_AIFaceInfo_CV_Face, CV_Attribute_smiling) == 52, "smiling offset");
static_assert(offsetof(Zabrel_AIFaceInfo_CV_Face, CV_Attribute_hat) == 56, "hat offset");
static_assert(offsetof(Zabrel_AIFaceInfo_CV_Face, CV_Attribute_age) == 60, "age offset");
static_assert(sizeof(Zabrel_AIFaceInfo_CV_Face) == 4764, "Zabrel_AIFaceInfo_CV_Face size");
