/*
 * A plain record: registers the string members that DemoNetwork fills through readJson.
 */
#include "game/extras/Data.h"

CASA_REFLECT(Data, "Data") {
  t.field("ImageURL", &Data::ImageURL);
  t.field("ImageURLS", &Data::ImageURLS);
  t.field("ImageURLThird", &Data::ImageURLThird);
  t.field("ImageURLFourth", &Data::ImageURLFourth);
  t.field("ImageURLTest", &Data::ImageURLTest);
}
