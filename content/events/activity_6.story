# The Lantern Fair: Hearth holds its spring fair again, and the inn mends Granny's carp lantern to light it.
activity 6

chapter 0
backdrop 4
narrator hide: Spring came to Hearth, and with it a notice nailed to every door. | 春天來到老灶鎮，家家門上都釘了一張告示。
Tao left: "The Lantern Fair returns! Each house hangs one lantern." Only one? | 「燈會重開！每戶掛燈一盞。」才一盞？
Wen right: The fair has not been held for twelve years. There was an incident. | 燈會停辦十二年了，據說出過一件事。
Tao: What kind of incident? Was it lunch? It's usually lunch. | 什麼事？跟午飯有關吧？通常都是午飯。
Wen: A lantern flew off with the mayor's hat. The hat was never seen again. | 一盞燈把鎮長的帽子帶上了天，從此不見。
narrator dim: Somewhere above the clouds, a very old hat was enjoying its retirement. | 雲層之上，一頂老帽子正在安享晚年。
backdrop 2
Dun left: Fair means crowds. Crowds mean hungry. | 有燈會就有人潮，有人潮就有人餓。
Tao right: Dun's right! We'll sell lantern cakes all night long. | 大墩說得對！我們整夜賣燈籠糕。
Wen left: There is no such thing as a lantern cake. | 世上並沒有燈籠糕這種東西。
Tao: There will be by the fair. | 到燈會那天就有了。
Cat right: One lantern a house. This house is mine. I want the biggest. | 每戶一盞。這屋是本貓的，要最大的。
narrator dim: Nobody had told the cat that it did not own the inn. Nobody dared. | 沒人告訴貓這客棧不是牠的。沒人敢。
Wen left: The biggest lantern in town is Granny's. It hangs in the cellar. | 鎮上最大的燈是婆婆的，就掛在地窖裡。
backdrop goods 47
narrator hide: Under the dust hung a lantern as big as a rice barrel, shaped like a carp. | 灰塵底下，掛著一盞米缸大的鯉魚燈。
Tao left: Granny's carp! She said it only swims on the best night of the year. | 婆婆的鯉魚燈！她說牠只在最好的夜裡游。
Dun right: Its tail is torn. | 尾巴破了。
Tao: Then we mend it, we light it, and we win. Sleeves up! | 那就補好、點亮、拿頭彩。捲起袖子！
